# lld links the test executables in about half the time of GNU ld, and a build links many of
# them. The presets ask for it; where the compiler cannot use it (no ld.lld), the build links
# with the system's linker as a plain configure does.
option(DIALTALLY_LLD "Link with lld where the compiler can use it" OFF)
if(DIALTALLY_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld DIALTALLY_HAS_LLD)
  if(DIALTALLY_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "lld is not there: linking with the system's linker")
  endif()
endif()
