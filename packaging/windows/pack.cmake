# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# CPack's External generator runs this on the staged install tree: it makes
# the portable zip and the installer, both the same bytes for the same
# commit (SOURCE_DATE_EPOCH fixes every file's time).

set(stage ${CPACK_TEMPORARY_DIRECTORY})
set(name ${CPACK_PACKAGE_FILE_NAME})
set(out ${CPACK_TOPLEVEL_DIRECTORY})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  set(epoch 0)
endif()

# Every file and folder, in one order, with fixed modes and time: NSIS keeps
# each file's time (packaging/zip-folder fixes them in the zip itself).
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
file(GLOB_RECURSE dirs LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/*)
list(REMOVE_ITEM dirs ${files})
list(SORT dirs)
execute_process(COMMAND chmod -R u=rwX,go=rX ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND touch -h -d @${epoch} ${stage} ${files} ${dirs}
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

# The zip: one folder named after the package, to unpack anywhere.
set(zip ${out}/${name}.zip)
execute_process(COMMAND ${CPACK_TERVIKA_ZIP_FOLDER} ${stage} ${name} ${zip} COMMAND_ERROR_IS_FATAL ANY)

# The installer: the files it installs and removes, listed in one order.
set(install_lines)
set(remove_lines)
set(current_dir "<none>")
foreach(f ${files})
  get_filename_component(dir "${f}" DIRECTORY)
  if(NOT dir STREQUAL current_dir)
    string(REPLACE "/" "\\" windir "${dir}")
    if(dir STREQUAL "")
      list(APPEND install_lines "SetOutPath \"$INSTDIR\"")
    else()
      list(APPEND install_lines "SetOutPath \"$INSTDIR\\${windir}\"")
    endif()
    set(current_dir "${dir}")
  endif()
  string(REPLACE "/" "\\" winfile "${f}")
  list(APPEND install_lines "File \"${stage}/${f}\"")
  list(APPEND remove_lines "!insertmacro REMOVE_FILE \"${winfile}\"")
endforeach()
list(REVERSE dirs)
foreach(d ${dirs})
  string(REPLACE "/" "\\" windir "${d}")
  list(APPEND remove_lines "!insertmacro REMOVE_FOLDER \"${windir}\"")
endforeach()
string(JOIN "\n" install_text ${install_lines})
string(JOIN "\n" remove_text ${remove_lines})
file(WRITE ${out}/install-files.nsh "${install_text}\n")
file(WRITE ${out}/remove-files.nsh "${remove_text}\n")

# What "Apps & features" shows as the size, in KiB.
set(bytes 0)
foreach(f ${files})
  file(SIZE ${stage}/${f} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")

set(setup ${out}/${name}-setup.exe)
execute_process(COMMAND makensis -V2 -NOCD
    -DVERSION=${CPACK_PACKAGE_VERSION}
    -DPUBLISHER=${CPACK_PACKAGE_VENDOR}
    -DSTAGE=${stage}
    -DICON=${CPACK_TERVIKA_ICON}
    -DFILES=${out}/install-files.nsh
    -DREMOVE=${out}/remove-files.nsh
    -DSIZE_KIB=${kib}
    -DOUTFILE=${setup}
    ${CPACK_TERVIKA_NSIS_SCRIPT}
  COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip} ${setup})
