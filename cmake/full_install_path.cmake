# quillmere_full_install_path(OUT DIR PREFIX): DIR as it stands when absolute, else under
# PREFIX. Read both when the build is configured and when an install runs.
function(quillmere_full_install_path out dir prefix)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
