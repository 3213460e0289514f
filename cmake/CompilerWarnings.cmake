# Warnings per target, so third-party code is never held to our flags.
function(dezozi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(DEZOZI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
