#include "form/form_data.h"

FormData formData;
