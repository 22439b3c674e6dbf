# Browser scripts and the icon font used by the embedded pages. They are fetched from the npm
# registry with `npm pack` at configure time, checked against the recorded sha512 and unpacked
# into ${ULQ_WEBPKG_DIR}/<name>-<version>/package/. Nothing of them is committed.
set(ULQ_WEBPKG_DIR ${CMAKE_BINARY_DIR}/webpkg)
set(ULQ_WEB_PACKAGES
    "jquery|2.1.3|sha512-1thSX0P6ZEPXU9fYrJD+lHbG4K3dYj8cNG+vZA/sFvSOgvkd55MOj5c79slivyLwPCeTYoHlRP4uMzPgUgpITQ=="
    "jquery|1.8.3|sha512-gKfYOAquiKEiq445LgpmIyEwd20IpmqPq/45433e0STM59yVphR/XPuXz+QbpcxjF7aVc9ow9x8ul+yimL3Ivg=="
    "socket.io-client|1.3.7|sha512-yA4irP1priy7yewFB31N44xjFcGxRI4Yjyk572rdMdKAMtEPS+ntgzV0H0VSiky5DE1vh6djUNZHiOaXRdxi6w=="
    "spin.js|2.3.2|sha512-ryhCvKCRa6J5Fxa7Y+fnhE2a+e05JwfW5dxO82zPd0uDM9o+qp8p74BJUurjiqCqmDsWNvGOAxfqdD317XIedg=="
    "qrcodejs|1.0.0|sha512-67rj3mMBhSBepaD57qENnltO+r8rSYlqM7HGThks/BiyDAkc86sLvkKqjkqPS5v13f7tvnt6dbEf3qt7zq+BCg=="
    "font-awesome|4.7.0|sha512-U6kGnykA/6bFmg1M/oT9EkFeIYv7JlX3bozwQJWiiLz6L0w3F5vBVPxHlwyX/vtNq1ckcpRKOB9f2Qal/VtFpg=="
)
foreach(entry IN LISTS ULQ_WEB_PACKAGES)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 pkg_name)
    list(GET parts 1 pkg_version)
    list(GET parts 2 pkg_integrity)
    set(dest ${ULQ_WEBPKG_DIR}/${pkg_name}-${pkg_version})
    if(NOT EXISTS ${dest}/.verified)
        execute_process(
            COMMAND ${CMAKE_SOURCE_DIR}/scripts/fetch-web-package ${pkg_name} ${pkg_version} ${pkg_integrity} ${dest}
            RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "Could not fetch and verify ${pkg_name}@${pkg_version}")
        endif()
    endif()
endforeach()
