# Precompiled headers: nearly every file includes the same standard headers and the same few
# platform headers, every test Google Test and Google Mock, every Qt file the same Qt classes;
# parsing them is a large part of each file's compile. One header is precompiled per kind and
# compiled file shares it (REUSE_FROM), so the build precompiles four headers, not one per target.
#   base     libraries, tools, benchmarks, fuzz targets
#   test     test programs
#   qt       the Qt backend and the program files
#   qt_test  test programs of the Qt windows
# They are on by default with clang++ only. Under a compiler cache they are off: a precompiled
# header holds the checkout's absolute paths, so two checkouts of the same code would no longer
# share cached objects. With g++ 12 they are off: its optimiser, given the standard headers
# precompiled, reports out-of-bounds copies inside std::string that cannot happen
# (-Warray-bounds, the same false positive as -Wrestrict) in files that compile clean without.
if(CMAKE_CXX_COMPILER_LAUNCHER OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(travenor_pch_default OFF)
else()
  set(travenor_pch_default ON)
endif()
option(TRAVENOR_PCH "Precompile the headers most files include" ${travenor_pch_default})

set(TRAVENOR_PCH_STD <algorithm> <array> <cstdint> <cstdio> <cstdlib> <filesystem> <functional>
  <map> <memory> <optional> <sstream> <stdexcept> <string> <string_view> <tuple>
  <unordered_map> <utility> <variant> <vector>)
set(TRAVENOR_PCH_PLATFORM <platform/text/lines.h> <platform/fs/files.h> <platform/fs/paths.h>
  <platform/ui/types.h> <platform/ui/control.h> <platform/ui/form.h>
  <platform/ui/list_control.h> <platform/ui/label.h> <platform/ui/buttons.h>
  <platform/ui/text_box.h> <platform/ui/program.h> <shared/time/dates.h>)
set(TRAVENOR_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
set(TRAVENOR_PCH_QT <QAction> <QApplication> <QColor> <QImage> <QLabel> <QLineEdit> <QPainter>
  <QPushButton> <QString> <QStringList> <QTimer> <QWidget>)

if(TRAVENOR_PCH)
  # Each holder is an empty file compiled with exactly the flags of the targets that share its
  # header.
  add_library(travenor_pch_base OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
  target_link_libraries(travenor_pch_base PRIVATE travenor_options)
  target_precompile_headers(travenor_pch_base PRIVATE ${TRAVENOR_PCH_STD} ${TRAVENOR_PCH_PLATFORM})

  add_library(travenor_pch_test OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
  target_link_libraries(travenor_pch_test PRIVATE travenor_options travenor_source_dir
    GTest::gtest GTest::gmock)
  target_precompile_headers(travenor_pch_test PRIVATE ${TRAVENOR_PCH_STD} ${TRAVENOR_PCH_PLATFORM}
    ${TRAVENOR_PCH_GTEST})

  if(TRAVENOR_QT)
    add_library(travenor_pch_qt OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
    target_link_libraries(travenor_pch_qt PRIVATE travenor_options Qt6::Widgets Qt6::PrintSupport)
    target_precompile_headers(travenor_pch_qt PRIVATE ${TRAVENOR_PCH_STD} ${TRAVENOR_PCH_PLATFORM}
      ${TRAVENOR_PCH_QT})

    add_library(travenor_pch_qt_test OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
    target_link_libraries(travenor_pch_qt_test PRIVATE travenor_options travenor_source_dir
      Qt6::Widgets Qt6::PrintSupport GTest::gtest GTest::gmock)
    target_precompile_headers(travenor_pch_qt_test PRIVATE ${TRAVENOR_PCH_STD}
      ${TRAVENOR_PCH_PLATFORM} ${TRAVENOR_PCH_GTEST} ${TRAVENOR_PCH_QT})
  endif()
endif()

# travenor_use_pch(TARGET KIND): TARGET compiles with the precompiled header of KIND.
function(travenor_use_pch target kind)
  if(TRAVENOR_PCH AND TARGET travenor_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM travenor_pch_${kind})
  endif()
endfunction()
