# zvctl's link commands against the emulator.
dezozi_add_test(zvctl_link_commands_test SOURCES link_commands_test.cpp zvctl_run.h sim_project.h
  LIBS zvsim_core dezozi_files LABELS "zvctl;link" TIMEOUT 180)
target_compile_definitions(zvctl_link_commands_test PRIVATE ZVCTL_EXE="$<TARGET_FILE:zvctl>")
add_dependencies(zvctl_link_commands_test zvctl)
# Beside the program, as installed: the test asks it for its data folder.
target_compile_definitions(zvctl_link_commands_test PRIVATE DEZOZI_EXE="$<TARGET_FILE:DEzozi>")
add_dependencies(zvctl_link_commands_test DEzozi)
# The same against a controller that answers late: real time, so labelled slow.
dezozi_add_test(zvctl_late_reply_test SOURCES late_reply_test.cpp zvctl_run.h sim_project.h
  LIBS zvsim_core dezozi_files LABELS "zvctl;link;slow" TIMEOUT 300 DISCOVER)
target_compile_definitions(zvctl_late_reply_test PRIVATE ZVCTL_EXE="$<TARGET_FILE:zvctl>")
add_dependencies(zvctl_late_reply_test zvctl)
