"""rst2pdf, with the passages of the other system taken out before the
sections are numbered and the references resolved.

rst2pdf itself removes the elements of --strip-elements-with-class only after
numbering the sections, so leaving out a whole section would leave a gap in
the numbers (and a reference into it would point nowhere). Here docutils
removes them while it reads the source, as its own writers do.

    python3 rst2pdf-edition.py RST2PDF_ARGUMENTS...
"""
import sys

import docutils.core
import docutils.readers.standalone
from docutils.transforms.universal import StripClassesAndElements
from rst2pdf import createpdf


class StrippingReader(docutils.readers.standalone.Reader):
    def get_transforms(self):
        return super().get_transforms() + [StripClassesAndElements]


publish_doctree = docutils.core.publish_doctree


def publish_stripped_doctree(*args, **kwargs):
    kwargs.setdefault("reader", StrippingReader())
    return publish_doctree(*args, **kwargs)


docutils.core.publish_doctree = publish_stripped_doctree
sys.exit(createpdf.main(sys.argv[1:]))
