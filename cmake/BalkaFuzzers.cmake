# libFuzzer targets (clang only); .ci/steps/fuzz.sh builds and runs them under the sanitizers.

# balka_fuzzer(TARGET SOURCE LIBS ...): a fuzzer whose LLVMFuzzerTestOneInput is in SOURCE.
function(balka_fuzzer target source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()
