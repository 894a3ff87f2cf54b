# The end-to-end cases as tests, for the Linux program and, through the same
# runner and the same cases, for each Windows program under Wine.

# add_program_test(NAME COMMAND...): a test that runs a program of the
# build. Where the caller has set `cannot_run` to a reason, the test only
# says why and is skipped (a failure in CI).
function(add_program_test name)
  if(cannot_run)
    add_test(NAME ${name} COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/skipped.sh "${cannot_run}")
  else()
    add_test(NAME ${name} COMMAND ${ARGN})
  endif()
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# add_e2e_cases(PREFIX PROGRAM EXCLUDED_MARKER RESULT [EMULATOR...]): one
# test PREFIX.CASE for each folder under e2e/cases that has no file named
# EXCLUDED_MARKER ("linux-only" or "windows-only", which says why), running
# PROGRAM, through EMULATOR when one is given. RESULT receives the names.
function(add_e2e_cases prefix program excluded_marker result)
  file(GLOB case_dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cases/*)
  set(names)
  foreach(case_dir IN LISTS case_dirs)
    if(EXISTS ${case_dir}/${excluded_marker})
      continue()
    endif()
    get_filename_component(case_name ${case_dir} NAME)
    # A case that cannot run here (see `skip` in run_case.sh) exits 77.
    add_program_test(${prefix}.${case_name}
      bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_case.sh ${case_dir} ${program} ${ARGN})
    list(APPEND names ${prefix}.${case_name})
  endforeach()
  set(${result} ${names} PARENT_SCOPE)
endfunction()
