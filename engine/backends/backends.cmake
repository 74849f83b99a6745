# renderer, headless and sdl backends
