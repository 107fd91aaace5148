// Placeholder until the texture loaders land.
#include "assets/TextureLoader.h"

#include <GL/gl.h>

void LoadColorKeyedTexture(const std::string&, unsigned int* texture) { glGenTextures(1, texture); }
void LoadBitmapTexture(const std::string&, unsigned int* texture) { glGenTextures(1, texture); }
unsigned int LoadUserPictureTexture(const std::string&) { return 0; }
