# Every include names its folder from the repository's root ("platform/form.h"). A library offers
# its folder to the compiler through an include root of its own that holds only that folder, so a
# file sees its own folder and those of the libraries it links: an include that runs upward
# (platform to setupctrls, setupctrls to settings) does not compile.
function(bxo_layer_includes target scope folder)
    string(REPLACE "/" "_" root_name ${folder})
    set(root ${CMAKE_BINARY_DIR}/layers/${root_name})
    if(NOT IS_SYMLINK ${root}/${folder})
        get_filename_component(link_parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${link_parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
endfunction()
