# The include directive of a source line in every form the compiler takes: "#include", "#import" or
# "#include_next", with spaces or none around the mark, the path quoted or angle-bracketed. A line
# that matches TOVRA_INCLUDE_DIRECTIVE leaves the opening mark (" or <) in CMAKE_MATCH_2 and the path
# as written in CMAKE_MATCH_3. Every check that reads the includes of the tree reads them so, so that
# no check is passed by a form another does not read.
set(TOVRA_INCLUDE_DIRECTIVE "^[ \t]*#[ \t]*(include_next|include|import)[ \t]*([\"<])([^\">]*)[\">]")
