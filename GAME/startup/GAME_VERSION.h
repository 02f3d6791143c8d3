// Fixed names used when config.xml leaves the company or the product empty, so that the user folder
// is never the Documents folder itself.
#pragma once

extern const char* const GAME_PRODUCT_FALLBACK;
extern const char* const GAME_COMPANY_FALLBACK;
