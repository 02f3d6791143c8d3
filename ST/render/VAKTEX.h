// The renderer's texture handle. A handle is owned by whoever loaded or created it and is given back
// with Grafix::ReleaseTexture; the renderer's default texture and its render target are never released.
// Null means "no texture" (drawn as opaque white).
#pragma once

struct GRAFIX_TEXTURE;

using VAKTEX = GRAFIX_TEXTURE*;
