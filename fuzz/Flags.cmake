# Compile and link flags of the sanitizer build and of the fuzz targets. Every
# library is instrumented, so a fault in a parser shows wherever it is called.
if(VENTSIZER_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VENTSIZER_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
if(VENTSIZER_SANITIZE OR VENTSIZER_FUZZ)
  set(vs_sanitizer_flags -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
  add_compile_options(${vs_sanitizer_flags})
  add_link_options(${vs_sanitizer_flags})
endif()
if(VENTSIZER_FUZZ)
  # Coverage feedback for libFuzzer; the fuzzer's own main is linked only into
  # the targets (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
