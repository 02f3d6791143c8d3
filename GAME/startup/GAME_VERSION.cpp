// The program's name as the window title falls back to it when the configuration names none.
#include "GAME/startup/GAME_VERSION.h"

const char* const GAME_PRODUCT_FALLBACK = "MozZle";
const char* const GAME_COMPANY_FALLBACK = "MozZle Games";
