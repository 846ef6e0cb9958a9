# Builds each probe target and fails unless every build fails on the
# missing higher-layer header (and not for some other reason).
# -DBUILD_DIR=<build tree> -DPROBES="<target>|<header>;..."
foreach(probe IN LISTS PROBES)
  string(REPLACE "|" ";" parts "${probe}")
  list(GET parts 0 target)
  list(GET parts 1 header)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REPLACE "." "\\." pattern "${header}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${target} built although it includes ${header} from a lower layer")
  endif()
  if(NOT output MATCHES "'?${pattern}'?:? (No such file or directory|file not found)")
    message(FATAL_ERROR "${target} failed for another reason than the missing ${header}:\n${output}")
  endif()
  message(STATUS "${target}: ${header} is out of reach, as it should be")
endforeach()
