// The program's tests run its dialogs from its own resources.
#include "app/resources/resources.h"

void registerTestResources() {
    resRegister();
}
