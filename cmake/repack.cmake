# Run by CPack after it has made the packages of one generator: packs them
# again reproducibly (repack.sh), then writes SHA256SUMS for every package
# in their folder, in the format that `sha256sum -c` reads, sorted by name.
execute_process(
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/repack.sh ${CPACK_YARB2DUNQ_SOURCE_DATE_EPOCH}
          ${CPACK_PACKAGE_FILES}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Packing ${CPACK_PACKAGE_FILES} again failed: ${result}")
endif()

# The packages made before are in their folder by now; those of this
# generator are still where CPack made them, to be copied there after this.
set(directory ${CPACK_PACKAGE_DIRECTORY})
file(GLOB packages
  ${directory}/${CPACK_PACKAGE_NAME}*.deb
  ${directory}/${CPACK_PACKAGE_NAME}*.tar.gz
  ${directory}/${CPACK_PACKAGE_NAME}*.zip)
set(names "")
foreach(package IN LISTS packages CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  # A package made again by this generator replaces its older copy.
  file(SHA256 ${package} sum_${name})
  list(APPEND names ${name})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
  string(APPEND sums "${sum_${name}}  ${name}\n")
endforeach()
file(WRITE ${directory}/SHA256SUMS "${sums}")
