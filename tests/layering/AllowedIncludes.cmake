# The allowed includes of a tree check ("file|header", each in the list named by allowed_var) that
# the tree no longer has, the check having listed those it met in seen_var: each is named in a line
# of its own, the wording with the header in place of {header}, and counted into found_var.
function(tovra_report_unseen_allowed allowed_var seen_var wording found_var)
  set(found ${${found_var}})
  foreach(entry IN LISTS ${allowed_var})
    if(NOT entry IN_LIST ${seen_var})
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 source)
      list(GET fields 1 header)
      string(REPLACE "{header}" "${header}" said "${wording}")
      message(NOTICE "${source}: ${said}")
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
  set(${found_var} ${found} PARENT_SCOPE)
endfunction()
