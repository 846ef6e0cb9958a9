# The layers of the program (core, then the Qt display, the dialogs and the
# application) are libraries, each linking only the layers below it. Each
# library's include root holds nothing but its own folder, so an include that
# runs back up to a higher layer finds no such file and does not build.

# Gives target an include root in the build tree in which only
# src/<folder> is visible, under its own name ("gui/display/...").
function(webloom_expose_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
