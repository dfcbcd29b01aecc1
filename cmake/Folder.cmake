# quendrow_folder(<target> USES <target>...)
# Makes the sources of the current folder a static library. USES is all that it may include.
function(quendrow_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 folder "" "" USES)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${folder_USES})
endfunction()
