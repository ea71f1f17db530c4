// The bar of Q̄ and T̄, drawn by the page as a line over its letter in every
// engine alike, since WebKit draws no combining mark.

// The mark stays in the text, unseen, for a screen reader and for copying.
function drawBars(root) {
  var walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT), found = [], inPictures = [];
  while (walker.nextNode())
    if (walker.currentNode.data.indexOf('\u0304') >= 0 && !walker.currentNode.parentNode.closest('.bar, title, desc'))
      found.push(walker.currentNode);
  found.forEach(function (node) {
    var inSvg = node.parentNode instanceof SVGElement;
    var make = function (className, content) {
      var element = inSvg ? document.createElementNS('http://www.w3.org/2000/svg', 'tspan')
                          : document.createElement('span');
      element.setAttribute('class', className);
      element.textContent = content;
      return element;
    };
    var parts = node.data.split(/([^\u0304]\u0304)/), fragment = document.createDocumentFragment();
    parts.forEach(function (part, i) {
      if (i % 2 === 0) {
        if (part)
          fragment.appendChild(document.createTextNode(part));
        return;
      }
      var bar = make('bar', part[0]);
      bar.appendChild(make('mark', '\u0304'));
      fragment.appendChild(bar);
      if (inSvg)
        inPictures.push(bar);
    });
    node.parentNode.replaceChild(fragment, node);
  });
  // In a picture the bar is a line of its own, a pixel below the top of the
  // letter's box, which is its font's ascent.
  inPictures.forEach(function (bar) {
    var box = bar.getBBox(), line = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
    line.setAttribute('x', box.x);
    line.setAttribute('y', box.y + 1);
    line.setAttribute('width', box.width);
    line.setAttribute('height', 1);
    bar.parentNode.parentNode.appendChild(line);
  });
}
