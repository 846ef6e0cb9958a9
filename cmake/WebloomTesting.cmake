# Helpers so that every test folder declares its tests the same way.

# A GoogleTest executable linked with the core; each test case becomes a CTest test.
function(webloom_add_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE webloom_core GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    WEBLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WEBLOOM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A Qt Test executable linked with one GUI layer (webloom_gui_display,
# webloom_gui_editing or webloom_gui_app) and what lies below it, run under
# the offscreen platform.
function(webloom_add_qtest name layer)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${layer} Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    WEBLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WEBLOOM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# A Google Benchmark executable linked with the pages every benchmark
# measures and with LINKS (the core when not given, or a GUI layer).
#   webloom_add_benchmark(bench_x source... [LINKS target...])
function(webloom_add_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  if(NOT arg_LINKS)
    set(arg_LINKS webloom_core)
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LINKS} webloom_bench_fixture benchmark::benchmark)
endfunction()
