# Library headers that nearly every source file includes.
set(SKIDLINE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of everything in FOLDERS of src/. Its include path holds links to those folders alone,
# so that including a header of a higher layer fails to compile.
function(skidline_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    set(visible ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${visible})
    foreach(folder ${arg_FOLDERS})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${visible}/${folder} SYMBOLIC)
        list(APPEND patterns ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(skidline_${name} STATIC ${sources})
    target_include_directories(skidline_${name} PUBLIC ${visible})
    target_link_libraries(skidline_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(skidline_${name} PRIVATE ${SKIDLINE_COMMON_HEADERS})
endfunction()

# An executable of the files matching the SOURCES patterns.
function(skidline_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
endfunction()
