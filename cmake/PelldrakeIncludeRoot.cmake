include_guard(GLOBAL)

# pelldrake_include_root(TARGET NAME FOLDER)
# Gives TARGET, and whatever links it, an include root that holds FOLDER as NAME/ and nothing
# else: a folder of the build tree with a link NAME -> FOLDER in it. TARGET's sources name their
# headers NAME/...; a folder beside FOLDER (a layer above it, host/ or ui/ beside core/) is not
# on any of TARGET's include paths, so naming it is a compile error. A consumer that includes
# those layers has them from its own target's include directories.
function(pelldrake_include_root target name folder)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/${target}_include)
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
