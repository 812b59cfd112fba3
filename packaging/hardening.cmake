# Debian's hardening (dpkg-buildflags with hardening=+all): checked string
# and memory functions, stack protector, read-only relocations bound at
# start, position-independent executables. A distribution passes its own
# choice of these in CXXFLAGS and LDFLAGS (dpkg-buildflags, through
# debhelper); each default here is added only where the given flags say
# nothing about it, so a build with -D_FORTIFY_SOURCE=3 keeps that level
# and the compiler sees one definition, not two. The sanitizer build leaves
# them out: its own checks replace them.
set(given_compile_flags "${CMAKE_CXX_FLAGS}")
if(CMAKE_BUILD_TYPE)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    string(APPEND given_compile_flags " ${CMAKE_CXX_FLAGS_${build_type}}")
endif()
set(given_link_flags "${CMAKE_EXE_LINKER_FLAGS}")

if(NOT given_compile_flags MATCHES "_FORTIFY_SOURCE")
    # glibc checks only optimized code, and warns when asked without -O.
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
if(NOT given_compile_flags MATCHES "-f(no-)?stack-protector")
    add_compile_options(-fstack-protector-strong)
endif()
if(NOT given_link_flags MATCHES "relro")
    add_link_options(LINKER:-z,relro)
endif()
if(NOT given_link_flags MATCHES "-z,(lazy|now)")
    add_link_options(LINKER:-z,now)
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
