# Lays the seed corpus of every fuzz target in OUT/<name>/: the small seeds
# kept in SOURCE/<name>/ and the shipped files of the program's folder DIST.
file(REMOVE_RECURSE ${OUT})
file(GLOB kept LIST_DIRECTORIES true ${SOURCE}/*)
foreach(dir ${kept})
  get_filename_component(name ${dir} NAME)
  file(COPY ${dir}/ DESTINATION ${OUT}/${name})
endforeach()

function(seed target file)
  if(NOT EXISTS ${DIST}/${file})
    message(FATAL_ERROR "fuzz seed ${DIST}/${file} is missing")
  endif()
  file(COPY ${DIST}/${file} DESTINATION ${OUT}/${target})
endfunction()

seed(catalogue Model.pra)
# The headers and two rows as well: a short catalogue mutates faster. The
# records are text, so reading them as text is safe.
file(READ ${DIST}/Model.pra head LIMIT 1840)
file(WRITE ${OUT}/catalogue/Model-two-rows.pra "${head}")
seed(price_list Price.pra)
seed(phrase_list Convert.pra)
seed(codepage Convert.pra)
file(GLOB languages RELATIVE ${DIST} ${DIST}/Conf/*.lng)
foreach(lng ${languages})
  seed(settings_file ${lng})
  seed(codepage ${lng})
  seed(ini_ctrl ${lng})
endforeach()
# The report templates as they ship (zips); the parts of a three-sheet
# workbook are a kept seed (corpus/template_filler/).
seed(template_filler Template/Selection.xltx)
seed(template_filler Template/Calculation.xltx)
