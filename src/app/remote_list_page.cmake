# The remote list page of the main window, apart from the window so that its tests and
# benchmark build without the rest of the application.
add_library(dezozi_plt_page STATIC
  ${CMAKE_CURRENT_LIST_DIR}/new_remote_callbacks.h
  ${CMAKE_CURRENT_LIST_DIR}/new_remote_notice.cpp ${CMAKE_CURRENT_LIST_DIR}/new_remote_notice.h
  ${CMAKE_CURRENT_LIST_DIR}/plt_grid_delegate.cpp ${CMAKE_CURRENT_LIST_DIR}/plt_grid_delegate.h
  ${CMAKE_CURRENT_LIST_DIR}/plt_grid_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/plt_grid_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/plt_header_view.cpp ${CMAKE_CURRENT_LIST_DIR}/plt_header_view.h
  ${CMAKE_CURRENT_LIST_DIR}/plt_pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/plt_pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/plt_table_model.cpp ${CMAKE_CURRENT_LIST_DIR}/plt_table_model.h
  ${CMAKE_CURRENT_LIST_DIR}/remote_list_page.cpp ${CMAKE_CURRENT_LIST_DIR}/remote_list_page.h
)
target_include_directories(dezozi_plt_page PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dezozi_plt_page PUBLIC
  dezozi_controls dezozi_files dezozi_field_rules dezozi_link dezozi_device dezozi_model dezozi_lang
  Qt6::Widgets)
dezozi_warnings(dezozi_plt_page)
