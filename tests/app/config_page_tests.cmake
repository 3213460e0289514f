dezozi_add_test(config_page_test SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/config_page_test.cpp LIBS dezozi_config_page)
