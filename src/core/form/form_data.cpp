#include "core/form/form_data.h"

FormData formData;
