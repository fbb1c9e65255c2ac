foreach(package CLI11 date fmt Freetype glm GTest nlohmann_json OpenSSL PkgConfig spdlog TBB)
    find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET GLOBAL bullet)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET GLOBAL glesv2)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET GLOBAL harfbuzz)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET GLOBAL openal)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image)
