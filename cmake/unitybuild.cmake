# The game library and the test programs compiled in batches of units, each batch
# one compile, so the headers its units share are read once a batch instead of once
# a unit (and a test program's GoogleTest templates are made once a batch): a fresh
# build takes about half the processor time. scripts/unity-groups.sh
# puts units whose file-level names meet in different batches, so every unit
# compiles and calls what it called alone. The batches are made again whenever a
# unit of the library changes. A developer who rebuilds one unit at a time may
# configure with -DQV_UNITY_BUILD=OFF.
option(QV_UNITY_BUILD "Compile the game library and the test programs in batches of units" ON)
set(QV_UNITY_BATCH_SIZE 16 CACHE STRING "Most units of the game library compiled together")
set(QV_UNITY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/unity-groups.sh)

# qv_unity_build(target header-folders): the target's units in batches; a unit whose
# private names meet the names of the headers in the folders (a list) compiles alone.
function(qv_unity_build target headers)
  if(NOT QV_UNITY_BUILD)
    return()
  endif()
  get_target_property(units ${target} SOURCES)
  execute_process(COMMAND bash ${QV_UNITY_SCRIPT} ${QV_UNITY_BATCH_SIZE} "${headers}" ${units}
                  OUTPUT_VARIABLE batches RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/unity-groups.sh could not sort the units of ${target} into batches")
  endif()
  string(REPLACE "\n" ";" batches "${batches}")
  foreach(line IN LISTS batches)
    if(line MATCHES "^([0-9]+) (.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES UNITY_GROUP batch${CMAKE_MATCH_1})
    elseif(line MATCHES "^alone (.+)$")
      set_source_files_properties(${CMAKE_MATCH_1} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A unit's names decide its batch, so an edit of any unit sorts them again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${units})
endfunction()
