# Run as a script (cmake -DFROM=... -DTO=... -DPROGRAM=... -P LinkGameData.cmake): links every entry of
# the built game folder FROM into the game folder TO, but the program and the tables that a start
# writes beside it, so that a build without data of its own (the sanitizer builds) runs its program and
# its tests on another build's data without building it again.
if(NOT IS_DIRECTORY "${FROM}/DATA" OR NOT EXISTS "${FROM}/pzls.xml")
  message(FATAL_ERROR "No game data in ${FROM}: build that folder first (scripts/build build)")
endif()
file(GLOB entries RELATIVE "${FROM}" "${FROM}/*")
foreach(name IN LISTS entries)
  if(name STREQUAL PROGRAM OR name STREQUAL "resource.xml" OR name STREQUAL "config.xml")
    continue()
  endif()
  set(link "${TO}/${name}")
  if(IS_SYMLINK "${link}")
    file(REMOVE "${link}")
  elseif(EXISTS "${link}")
    message(FATAL_ERROR "${link} is not a link into ${FROM}: this build's game folder holds data of its own")
  endif()
  file(CREATE_LINK "${FROM}/${name}" "${link}" SYMBOLIC)
endforeach()
