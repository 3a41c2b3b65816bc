# Warnings, character set and sanitizers shared by every target of the project.
function(quillora_compile_options target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8 /permissive-)
        if(QUILLORA_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra)
        if(QUILLORA_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
    if(QUILLORA_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# The release form (MinSizeRel, the release presets): code compiled for size.
# With MinGW every function and datum also gets a section of its own, so that
# the linker drops those nothing calls, and the symbols are stripped: the .exe
# users get carries nothing they do not run. MSVC's release linking already
# drops unreferenced code (/OPT:REF) and keeps symbols in a separate .pdb.
#
# The release form is reproducible too: the same sources and toolchain give the
# same bytes wherever and whenever built (scripts/check-reproducible.sh). The
# MinGW linker would stamp the link time into the PE header, and any __FILE__
# (an assertion, a library header) would hold the folder of the sources.
if(MINGW)
    string(APPEND CMAKE_CXX_FLAGS_MINSIZEREL " -ffunction-sections -fdata-sections")
    string(APPEND CMAKE_CXX_FLAGS_MINSIZEREL " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
    string(APPEND CMAKE_EXE_LINKER_FLAGS_MINSIZEREL " -Wl,--gc-sections -s -Wl,--no-insert-timestamp")
    # Link-time optimisation across the whole program: about 14 KB less. GCC 12
    # stops with an internal error on this code for Windows targets when it
    # splits the program into partitions; in one partition it does not. Its
    # random seed, which names the link-time objects' private symbols, is
    # fixed: drawn afresh, it laid out the 32-bit program differently each time.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        string(APPEND CMAKE_CXX_FLAGS_MINSIZEREL " -flto=auto -flto-partition=one -frandom-seed=quillora")
        string(APPEND CMAKE_EXE_LINKER_FLAGS_MINSIZEREL " -flto=auto -flto-partition=one -frandom-seed=quillora")
        # An exception nothing catches ends the program by std::terminate. Its
        # default handler in GCC's library first writes the exception's type,
        # demangled, to the standard error, which a windowed program does not
        # have: the demangler and the printf it pulls in weigh some 70 KB. The
        # linker points that handler at abort, which it calls next anyway.
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            set(symbol_prefix "_")  # 32-bit Windows' C names start with one
        else()
            set(symbol_prefix "")
        endif()
        string(APPEND CMAKE_EXE_LINKER_FLAGS_MINSIZEREL
               " -Wl,--defsym=${symbol_prefix}_ZN9__gnu_cxx27__verbose_terminate_handlerEv=${symbol_prefix}abort")
    endif()
endif()
