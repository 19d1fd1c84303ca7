# Debian's hardening flags, as dpkg-buildflags gives them to a package build: fortified
# functions, the stack protector, and relocations read-only and bound at start (relro, now).
# Only the hardening: the optimisation and debug flags stay those of the build type, and the
# source paths stay as they are. Skipped where they cannot apply: without optimisation
# (_FORTIFY_SOURCE then only warns), under the sanitizers and in the fuzz build (they check the same faults their own
# way), and off Debian, where dpkg-buildflags is missing.
option(DIALTALLY_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(DIALTALLY_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(DIALTALLY_DPKG_BUILDFLAGS)
# Whether they were taken: the package test expects hardened programs only then.
set(DIALTALLY_HARDENED OFF)
if(DIALTALLY_HARDENING AND DIALTALLY_DPKG_BUILDFLAGS AND NOT DIALTALLY_SANITIZE
   AND NOT DIALTALLY_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  function(dialtally_debian_flags variable output)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env
              "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
              "DEB_${variable}_MAINT_STRIP=-g -O2"
              ${DIALTALLY_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${output} ${flags} PARENT_SCOPE)
  endfunction()
  dialtally_debian_flags(CPPFLAGS preprocessor_flags)
  dialtally_debian_flags(CXXFLAGS compiler_flags)
  dialtally_debian_flags(LDFLAGS linker_flags)
  add_compile_options(${preprocessor_flags} ${compiler_flags})
  add_link_options(${linker_flags})
  set(DIALTALLY_HARDENED ON)
endif()
