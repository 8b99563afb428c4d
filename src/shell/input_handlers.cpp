// The one handler table (empty until the input library fills it).
#include "shell/input_handlers.h"

InputHandlerTable inputHandlers;
