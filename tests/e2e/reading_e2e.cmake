# Reading: a search read aloud through the real yomitori and the real espeak-ng (audio into files).
if(TARGET mirta7_reading AND TARGET mirta7_dictionary AND TARGET yomitori)
  add_executable(e2e_reading_tests reading_e2e_test.cpp)
  target_link_libraries(e2e_reading_tests PRIVATE
    mirta7_reading mirta7_dictionary mirta7_adapters_posix GTest::gtest_main)
  target_compile_definitions(e2e_reading_tests PRIVATE
    MIRTA7_YOMITORI="$<TARGET_FILE:yomitori>"
    MIRTA7_SAMPLE_DICTIONARY="${PROJECT_SOURCE_DIR}/data/mirta7dic.txt")
  add_dependencies(e2e_reading_tests yomitori)
  if(TARGET mirta7)
    target_compile_definitions(e2e_reading_tests PRIVATE MIRTA7_BINARY="$<TARGET_FILE:mirta7>")
    add_dependencies(e2e_reading_tests mirta7)
  endif()
  gtest_discover_tests(e2e_reading_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "e2e.")
endif()
