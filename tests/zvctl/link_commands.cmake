# zvctl's link commands against the emulator.
dezozi_add_test(zvctl_link_commands_test SOURCES link_commands_test.cpp zvctl_run.h
  LIBS zvsim_core dezozi_files LABELS "zvctl;link" TIMEOUT 180)
target_compile_definitions(zvctl_link_commands_test PRIVATE ZVCTL_EXE="$<TARGET_FILE:zvctl>")
add_dependencies(zvctl_link_commands_test zvctl)
# Beside the program, as installed: the test asks it for its data folder.
if(TARGET DEzozi)
  target_compile_definitions(zvctl_link_commands_test PRIVATE DEZOZI_EXE="$<TARGET_FILE:DEzozi>")
  add_dependencies(zvctl_link_commands_test DEzozi)
endif()
