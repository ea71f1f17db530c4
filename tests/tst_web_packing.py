#!/usr/bin/python3
"""A block as minify.py packs it comes back whole through the page's
unpacking.

    tst_web_packing.py PAGE.html SCENEDUMP
"""
import gzip
import os
import random
import sys
import unittest

from webpage import browser, main


class PackedBlocks(unittest.TestCase):
    """A block as minify.py packs it, seven bits a character with NUL, CR and
    < in two-byte characters, comes back whole through the page's unpacking."""

    @classmethod
    def setUpClass(cls):
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
        import minify
        cls.minify = minify
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def unpacked(self, blocks):
        """Each of `blocks`, gzipped and packed, as the page unpacks it."""
        packed = [gzip.compress(data, mtime=0) for data in blocks]
        return [bytes(b) for b in self.driver.execute_async_script("""
            var texts = arguments[0], lengths = arguments[1], done = arguments[arguments.length - 1];
            Promise.all(texts.map(function (text, i) {
                var block = document.createElement('script');
                block.type = 'text/plain';
                block.id = 'test-packed-' + i;
                block.dataset.length = lengths[i];
                block.textContent = text;
                document.body.appendChild(block);
                return jkUnpack(block.id);
            })).then(function (all) {
                done(all.map(function (b) { return Array.from(new Uint8Array(b)); }));
            });""", [self.minify.seven_bit(p) for p in packed], [len(p) for p in packed])]

    def ends_escaped_alone(self, data):
        """Whether packing `data`'s gzip ends in an escaped value with nothing after it."""
        groups, i = self.minify.groups_of(gzip.compress(data, mtime=0)), 0
        while i < len(groups):
            if groups[i] in self.minify.ESCAPED and i + 1 == len(groups):
                return True
            i += 2 if groups[i] in self.minify.ESCAPED else 1
        return False

    def test_every_byte_comes_back(self):
        # Every value, the three escaped ones among them, and short blocks of
        # noise, some ending in an escaped value with no bits after it.
        random.seed(7)
        blocks = [bytes(range(256)) * 4] + [bytes(random.randrange(256) for _ in range(random.randrange(1, 64)))
                                            for _ in range(300)]
        self.assertTrue(any(self.ends_escaped_alone(b) for b in blocks))
        for data, back in zip(blocks, self.unpacked(blocks)):
            self.assertEqual(back, data)


if __name__ == "__main__":
    main()
