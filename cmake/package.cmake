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
