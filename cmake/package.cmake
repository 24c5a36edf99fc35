# `cmake --install` puts the runtime into a prefix as a package, which a game's folder finds with
# find_package(Mirel REQUIRED) and uses as Mirel::runtime. Within this build the same two lines find the runtime
# that is built here, so that the sample game is written as any other.
include(GNUInstallDirs)
set(MIREL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/mirel)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/Mirel)
set(CMAKE_INSTALL_MESSAGE LAZY)

install(EXPORT MirelTargets NAMESPACE Mirel:: DESTINATION ${package})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/MirelConfig.cmake DESTINATION ${package})
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/mirel-config.cmake "# Mirel::runtime is defined by this build.\n")

# Installs programs into bin, from where they find the runtime's library in lib.
function(mirel_install_programs)
    file(RELATIVE_PATH libraries /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(${ARGN} PROPERTIES INSTALL_RPATH $ORIGIN/${libraries})
    install(TARGETS ${ARGN})
endfunction()

# The built-in resources and the default configuration go with the runtime, and the packer takes them for a game whose
# assets hold none of their own. It looks for them in share/mirel beside its bin folder, so the build links them there
# too, and a packer run from the build finds the sources' own.
set(runtime_assets ${CMAKE_INSTALL_DATADIR}/mirel)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/resources ${PROJECT_SOURCE_DIR}/assets/config
    DESTINATION ${runtime_assets})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${runtime_assets})
foreach(folder resources config)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${PROJECT_BINARY_DIR}/${runtime_assets}/${folder} SYMBOLIC)
endforeach()
