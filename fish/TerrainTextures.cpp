// Placeholder: the terrain's three unused textures.
#include "fish/FloorGrid.h"

void CTerrain::LoadTextures() {}
