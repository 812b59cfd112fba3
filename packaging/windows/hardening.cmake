# The Windows counterparts of the ELF hardening in packaging/hardening.cmake:
# checked string and memory functions and the stack protector (both through
# MinGW's libssp, shipped beside the program), address-space layout
# randomisation with 64-bit entropy, and a non-executable data segment.
# RELRO and immediate binding have no PE equivalent: the loader binds
# imports at start and keeps the import table read-only itself.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--high-entropy-va
                 LINKER:--nxcompat)
