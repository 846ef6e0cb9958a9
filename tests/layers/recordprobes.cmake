# Builds each probe target and fails unless every build fails on a change
# of a const page record (and not for some other reason).
# -DBUILD_DIR=<build tree> -DPROBES="<target>;..."
foreach(target IN LISTS PROBES)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${target} built although it changes a document's record behind its history")
  endif()
  if(NOT output MATCHES "const (webloom::)?PageRecord")
    message(FATAL_ERROR "${target} failed for another reason than a const record:\n${output}")
  endif()
  message(STATUS "${target}: the record is const there, as it should be")
endforeach()
