"""Builds the module with the project's CMake build, the one place that lists the C++ sources,
for the Python that runs this; the shipped word lists go inside the package. Everything the
build makes goes under the project's build/ folder, none of it beside this file."""
import glob
import os
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "python-setup")
os.makedirs(BUILD, exist_ok=True)  # setuptools wants the egg-info's folder to exist


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = os.path.abspath(os.path.join(self.build_temp, "cmake"))
        subprocess.run(["cmake", "-S", ROOT, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                        "-DVARNEX_ENGINE_ONLY=ON", "-DVARNEX_PYTHON=ON", "-DBUILD_TESTING=OFF",
                        "-DPython_EXECUTABLE=" + sys.executable], check=True)
        subprocess.run(["cmake", "--build", build, "--target", "_varnex", "--parallel"],
                       check=True)
        target = self.get_ext_fullpath(ext.name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        built = glob.glob(os.path.join(build, "python", "_varnex*" + os.path.splitext(target)[1]))
        shutil.copyfile(built[0], target)
        # The shipped lists: the United States' and, in folders of their own, the others'.
        for country in ["", "fr", "de", "it", "au", "in", "ch"]:
            lists = os.path.join(os.path.dirname(target), "wordlists", country)
            os.makedirs(lists, exist_ok=True)
            for name in glob.glob(os.path.join(ROOT, "wordlists", country, "*.txt")):
                shutil.copyfile(name, os.path.join(lists, os.path.basename(name)))


setup(ext_modules=[Extension("varnex._varnex", sources=[])], cmdclass={"build_ext": CMakeBuild},
      options={"build": {"build_base": BUILD}, "egg_info": {"egg_base": BUILD}})
