# ASan+UBSan for the whole tree; the sanitizer build is configured with clang.
if(DEZOZI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(DEZOZI_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "DEZOZI_FUZZ needs clang (configure with CC=clang CXX=clang++)")
endif()
