# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# Merges po/kalvori.pot into every po/XX.po that po/LINGUAS names, keeping no message
# that is gone from the template (the check of the catalogues fails on one).
#   cmake -DMSGMERGE=msgmerge -DPO_DIR=po -P po/update-po.cmake
file(STRINGS ${PO_DIR}/LINGUAS languages REGEX "^[^#]")
foreach(language ${languages})
  string(STRIP "${language}" language)
  set(po ${PO_DIR}/${language}.po)
  if(EXISTS ${po})
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-fuzzy-matching --no-location
                            ${po} ${PO_DIR}/kalvori.pot COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND msgattrib --no-obsolete --output-file=${po} ${po} COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND msginit --no-translator --locale=${language} --input=${PO_DIR}/kalvori.pot
                            --output-file=${po} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
