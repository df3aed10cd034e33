# Parsed once for each target instead of once for each file.
set(COMMON_HEADERS
    <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map> <variant>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(glob_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer is every source file under src/<name>. It is an object library, because a component registers itself with
# the content loader, and an archive would leave out those that no code names.
function(add_layer name)
    glob_sources(sources ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(${name} OBJECT ${sources})
endfunction()

# Object libraries are not passed on, so a program names every layer that it is made of.
function(link_layers program)
    target_link_libraries(${program} PRIVATE ${ARGN})
endfunction()
