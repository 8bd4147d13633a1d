# Run by CPack on the staged tree before it is packed: adds the copyright file and the changelog, and
# compresses the manual pages and the changelog as Debian wants them (gzip -9n: no name, no time stamp).

find_program(GZIP gzip REQUIRED)

function(mirta7_gzip file)
  execute_process(COMMAND ${GZIP} -9nf ${file} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed: ${result}")
  endif()
endfunction()

# The DEB generator stages into <temporary directory>/<packaging prefix>.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${usr}")
  message(FATAL_ERROR "no staged tree at ${usr}")
endif()

file(GLOB_RECURSE pages "${usr}/share/man/*.[1-9]")
foreach(page IN LISTS pages)
  mirta7_gzip(${page})
endforeach()

set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE "${CPACK_MIRTA7_DEBIAN_DIR}/copyright" "${doc}/copyright")
# The time of the build, or SOURCE_DATE_EPOCH when it is set (a reproducible build).
string(TIMESTAMP stamp "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file("${CPACK_MIRTA7_DEBIAN_DIR}/changelog.in" "${doc}/changelog" @ONLY)
mirta7_gzip("${doc}/changelog")
file(CHMOD_RECURSE ${doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
