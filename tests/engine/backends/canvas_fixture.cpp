/*
 * Makes the throwaway folders and the four-coloured picture that the drawing tests work with.
 */
#include "canvas_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <random>

namespace backend_test {

ScratchDir::ScratchDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("fryer-backend-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void writeQuadrantPng(const std::string& path, int side) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  // Use an even side: 9 would give halves of 4 and leave the last row and column unpainted.
  int half = side / 2;
  auto fill = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect{x, y, half, half};
    SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, r, g, b, 255));
  };
  fill(0, 0, 255, 0, 0);
  fill(half, 0, 0, 255, 0);
  fill(0, half, 0, 0, 255);
  fill(half, half, 255, 255, 255);
  ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

}  // namespace backend_test
