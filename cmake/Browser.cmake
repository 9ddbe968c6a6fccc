# The browser build: the engine and the game compiled to WebAssembly with emscripten, against the libraries
# scripts/web/build-deps built from Debian's sources into DG_WEB_DEPS. The page around it (web/) and the
# packaged assets are put together by scripts/build --web.
set(DG_WEB_DEPS "" CACHE PATH "The prefix holding the browser build's libraries")
if(NOT DG_WEB_DEPS)
  message(FATAL_ERROR "DG_WEB_DEPS is not set: build through scripts/build --web")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${DG_WEB_DEPS})
list(PREPEND CMAKE_PREFIX_PATH ${DG_WEB_DEPS})

find_package(SDL2 REQUIRED CONFIG PATHS ${DG_WEB_DEPS}/lib/cmake/SDL2 NO_DEFAULT_PATH)
# SDL2_image reads PNG through its stb backend, yet its installed package still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG PATHS ${DG_WEB_DEPS}/lib/cmake/SDL2_image NO_DEFAULT_PATH)
find_package(SDL2_ttf REQUIRED CONFIG PATHS ${DG_WEB_DEPS}/lib/cmake/SDL2_ttf NO_DEFAULT_PATH)
find_package(SDL2_mixer REQUIRED CONFIG PATHS ${DG_WEB_DEPS}/lib/cmake/SDL2_mixer NO_DEFAULT_PATH)
find_package(box2d REQUIRED CONFIG PATHS ${DG_WEB_DEPS}/lib/cmake/box2d NO_DEFAULT_PATH)

# Exceptions are part of the engine's error handling (bad files are caught and logged).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(engine_deps INTERFACE)
target_include_directories(engine_deps INTERFACE ${CMAKE_SOURCE_DIR} ${DG_WEB_DEPS}/include
                                                 ${DG_WEB_DEPS}/include/SDL2)
target_link_libraries(engine_deps INTERFACE SDL2::SDL2-static SDL2_image::SDL2_image-static
                      SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static box2d::box2d
                      ${DG_WEB_DEPS}/lib/libcrypto.a)
target_compile_definitions(engine_deps INTERFACE DG_SOURCE_DIR="/")

# The desktop's files for what differs per platform; the browser has its Browser*.cpp beside each.
set(DG_DESKTOP_ONLY
    engine/audio/DesktopAudioLibraryNoise.cpp
    engine/audio/DesktopMixerLibrary.cpp
    engine/core/AllocatorTuning.cpp
    engine/core/BackgroundWork.cpp
    engine/core/ParallelJobs.cpp
    engine/core/EngineLoop.cpp
    engine/net/CurlLibrary.cpp
    engine/net/CurlWebClient.cpp
    engine/platform/DesktopDeviceFacts.cpp
    engine/platform/DesktopLoadedLibraries.cpp
    engine/platform/DesktopPersistentSync.cpp
    engine/core/DesktopSharedLibrary.cpp
    engine/platform/DesktopSessionBus.cpp
    engine/platform/DesktopUrlOpener.cpp
    engine/render/FontconfigLocator.cpp
    engine/store/SaveWriterThread.cpp)
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp engine/*.c)
foreach(f ${DG_DESKTOP_ONLY})
  list(REMOVE_ITEM ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/${f})
endforeach()
add_library(engine STATIC ${ENGINE_SOURCES})
target_link_libraries(engine PUBLIC engine_deps)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(game STATIC ${GAME_SOURCES})
target_link_libraries(game PUBLIC engine)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
# The browser's allocator is not glibc's: the speed report counts no allocations there.
add_executable(digger-garage ${APP_SOURCES} app/alloc/UncountedAllocator.cpp)
set_target_properties(digger-garage PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(digger-garage PRIVATE -Wl,--whole-archive game engine -Wl,--no-whole-archive engine_deps)
# Sound in Chromium needs these JavaScript helpers; their names start with '$', kept out of the command line.
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(DG_WEB_LINK
    -sFETCH=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=1048576
    -sFORCE_FILESYSTEM=1
    -sMODULARIZE=0
    -sEXIT_RUNTIME=0
    -sINVOKE_RUN=1
    -lidbfs.js
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
    "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,HEAPF32,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json"
    --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js)
target_link_options(digger-garage PRIVATE ${DG_WEB_LINK})
set_property(TARGET digger-garage APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
