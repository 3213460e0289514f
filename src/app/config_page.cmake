# The configuration and status page of the main window, apart from the window so that its
# tests build without the rest of the application.
add_library(dezozi_config_page STATIC
  ${CMAKE_CURRENT_LIST_DIR}/config_page.cpp ${CMAKE_CURRENT_LIST_DIR}/config_page.h
  ${CMAKE_CURRENT_LIST_DIR}/status_indicator.cpp ${CMAKE_CURRENT_LIST_DIR}/status_indicator.h
)
target_include_directories(dezozi_config_page PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dezozi_config_page PUBLIC
  dezozi_controls dezozi_device dezozi_field_rules dezozi_model dezozi_lang Qt6::Widgets)
dezozi_warnings(dezozi_config_page)
